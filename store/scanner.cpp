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

bool Scanner::readInt(int &value) { return std::fscanf(file_, "%d", &value) == 1; }

bool Scanner::readLong(long &value) { return std::fscanf(file_, "%ld", &value) == 1; }

bool Scanner::readDouble(double &value) { return std::fscanf(file_, "%lf", &value) == 1; }

bool Scanner::readChar(char &value) { return std::fscanf(file_, " %c", &value) == 1; }

int Scanner::raw() { return std::fgetc(file_); }

void Scanner::unget(int c) {
  if (c == EOF) return;
  std::ungetc(c, file_);
  returned_ = true;
}
