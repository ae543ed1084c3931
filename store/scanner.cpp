/*
 * Key letters and values come from one shared file position, so calls to next() and the value
 * readers can alternate; only next() adds to used_, and returned_ makes it take one character
 * uncounted.
 */
#include "store/scanner.h"

#include <cctype>

int Scanner::next() {
  int c;
  do {
    if (returned_) {
      // Comes before the budget test: with budget 5 and used_ 5, a put-back letter is still
      // delivered, and the following call gives EOF.
      returned_ = false;
      c = std::fgetc(file_);
    } else {
      if (spent()) return EOF;
      c = std::fgetc(file_);
      if (c != '\r') ++used_;
    }
  } while (c == '\r');
  return c;
}

// Every reader below consumes a character put back by unget, so that one is
// not taken as uncounted by the next call of next().
bool Scanner::readInt(int &value) {
  returned_ = false;
  return std::fscanf(file_, "%d", &value) == 1;
}

bool Scanner::readLong(long &value) {
  returned_ = false;
  return std::fscanf(file_, "%ld", &value) == 1;
}

bool Scanner::readDouble(double &value) {
  returned_ = false;
  return std::fscanf(file_, "%lf", &value) == 1;
}

bool Scanner::readChar(char &value) {
  returned_ = false;
  return std::fscanf(file_, " %c", &value) == 1;
}

bool Scanner::readWord(std::string &word) {
  returned_ = false;
  int c = std::fgetc(file_);
  while (c != EOF && std::isspace(c)) c = std::fgetc(file_);
  if (c == EOF) return false;
  word.clear();
  while (c != EOF && !std::isspace(c)) {
    word.push_back(static_cast<char>(c));
    c = std::fgetc(file_);
  }
  // returned_ stays false here, so next() counts this white space.
  if (c != EOF) std::ungetc(c, file_);
  return true;
}

int Scanner::raw() {
  returned_ = false;
  return std::fgetc(file_);
}

int Scanner::text() {
  returned_ = false;
  const int c = std::fgetc(file_);
  if (c != '\r') return c;
  const int after = std::fgetc(file_);
  if (after != '\n' && after != EOF) std::ungetc(after, file_);
  return '\n';
}

void Scanner::unget(int c) {
  // Setting returned_ at EOF would let next() read once past a spent budget.
  if (c == EOF) return;
  std::ungetc(c, file_);
  returned_ = true;
}
