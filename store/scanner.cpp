#include "store/scanner.h"

int Scanner::next() {
  if (returned_) {
    returned_ = false;
    return std::fgetc(file_);
  }
  if (spent()) return EOF;
  ++used_;
  return std::fgetc(file_);
}

// A value that converts has taken the character put back (it came first), so
// the next character of the scan counts again. One that fails may have left it.
bool Scanner::readInt(int &value) {
  const bool ok = std::fscanf(file_, "%d", &value) == 1;
  if (ok) returned_ = false;
  return ok;
}

bool Scanner::readLong(long &value) {
  const bool ok = std::fscanf(file_, "%ld", &value) == 1;
  if (ok) returned_ = false;
  return ok;
}

bool Scanner::readDouble(double &value) {
  const bool ok = std::fscanf(file_, "%lf", &value) == 1;
  if (ok) returned_ = false;
  return ok;
}

bool Scanner::readChar(char &value) {
  const bool ok = std::fscanf(file_, " %c", &value) == 1;
  if (ok) returned_ = false;
  return ok;
}

int Scanner::raw() {
  const int c = std::fgetc(file_);
  if (c != EOF) returned_ = false;
  return c;
}

void Scanner::unget(int c) {
  if (c == EOF) return;
  std::ungetc(c, file_);
  returned_ = true;
}
