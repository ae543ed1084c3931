// The application keeps the C numeric locale whatever the environment holds:
// every file the model writes and reads uses a decimal point.
#include <QtTest>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/qt/application.h"

class LocaleTest : public QObject {
  Q_OBJECT
 private slots:
  void numbersKeepTheDecimalPoint() {
    QCOMPARE(std::strcmp(std::setlocale(LC_NUMERIC, nullptr), "C"), 0);
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", 0.25);
    QCOMPARE(QByteArray(text), QByteArray("0.25"));
    QCOMPARE(std::atof("2.5"), 2.5);
  }
};

int main(int argc, char **argv) {
  // A locale from the environment, as a user's desktop sets it.
  setenv("LC_ALL", "C.UTF-8", 1);
  platform::qt::Application app(argc, argv);
  LocaleTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "locale_test.moc"
