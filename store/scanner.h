// The character scanner of every text input file that is read by key letters
// ("control", "result", "interpol", "timei", "bedrough", "innflow", "porosity",
// "loggfil.pre", ...). It keeps scanf semantics: a value that does not convert
// leaves its variable unchanged and the scan goes on at the character that
// stopped it. The scan ends at the end of the file or when the character
// budget is spent; characters consumed by values do not count against it.
// A carriage return is white space: next() passes over it without counting
// it, and text() reads a CR LF pair (or a lone CR) as one line end.
#pragma once

#include <cstdio>
#include <string>

// The rule of the readers that stop at the first character that is neither
// printable nor a line end ("result", the survey points the grid editor
// shows): a carriage return counts as part of a line end (white space), so a
// file with CR LF lines is read whole.
inline bool continuesTextScan(int c) {
  return (c >= 0x20 && c < 0x7f) || c == '\n' || c == '\r';
}

class Scanner {
 public:
  // budget: characters next() may read; negative means no limit.
  Scanner(FILE *file, long budget) : file_(file), budget_(budget) {}

  // The next character of the scan, or EOF at the end of the file or budget.
  int next();

  // Values after optional white space, as fscanf converts them; false (and
  // the variable unchanged) when the text there does not convert.
  bool readInt(int &value);
  bool readLong(long &value);
  bool readDouble(double &value);
  // The next character that is not white space.
  bool readChar(char &value);
  // The next word (characters up to white space) after optional white space,
  // as "%s" reads it but of any length; false at the end of the file.
  bool readWord(std::string &word);
  // The next character as it comes (white space included), not counted.
  int raw();
  // As raw(), but a line end written as CR LF (or a lone CR) reads as '\n'.
  int text();
  // Puts back the last character (as ungetc); it is not counted again.
  void unget(int c);

  long used() const { return used_; }
  bool spent() const { return budget_ >= 0 && used_ >= budget_; }
  FILE *file() const { return file_; }

 private:
  FILE *file_;
  long budget_;
  long used_ = 0;
  bool returned_ = false;  // the last character was put back by unget
};
