// The grid editor on Qt under X: it opens on a set-up channel, shows the
// grid (a screenshot is kept), takes a drag of a node with the mouse, and
// clears its flag when it closes.
#include <QApplication>
#include <QtTest>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "grideditor/grid_editor.h"
#include "platform/qt/application.h"
#include "platform/qt/frame_window.h"
#include "shell/setup_thread.h"
#include "store/model.h"
#include "tests/qt/app/screen_support.h"

using platform::qt::FrameWindow;

namespace {

void writeText(const char *name, const std::string &text) { std::ofstream(name) << text; }

// A straight channel of 21 x 11 x 6 lines, 100 m by 10 m.
void writeChannel() {
  writeText("control",
            "T editor channel\nG 1 21 11 6 1\nG 3 0 20 40 60 80 100\nW 1 40.0 5.0 1.0\n"
            "W 2 3 1 11 21\nK 2 0 1\nS 1 0.0002 0.02\nP 2 1.0 5.0 1.0 0.1 0.3\n");
  std::string grid;
  char line[80];
  for (int i = 1; i <= 21; ++i)
    for (int j = 1; j <= 11; ++j) {
      std::snprintf(line, sizeof line, "%d %d %f %f %f\n", i, j, 5.0 * (i - 1), 1.0 * (j - 1),
                    0.05 - 0.0025 * (i - 1));
      grid += line;
    }
  writeText("koordina", grid);
}

// Pixels that are darker than mid-grey in every colour.
int blackPixels(const QImage &image) {
  return pixelsWhere(image, [](QRgb c) { return qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100; });
}

}  // namespace

class EditorTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    dir_ = std::filesystem::temp_directory_path() / ("torvu-qt-editor-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    writeChannel();
    QCOMPARE(InitialSetup(), 0);
  }
  void cleanupTestCase() {
    FreeArrays();
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(dir_);
  }

  void theEditorShowsTheChannelGridAndMovesANodeByADrag() {
    gFlagEdit = 1;
    EditThread();
    FrameWindow *frame = nullptr;
    QTRY_VERIFY((frame = findFrame(" Input Editor ")) != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    const QImage image = frame->shownImage();
    saveArtifact(image, "editor-channel-grid.png");
    // 20 x 10 cells of 20 by 20 units from (40, 69): the grid lines are black.
    QVERIFY(blackPixels(image) > 20 * 200);
    auto &editor = static_cast<ClientWinProcEdit &>(frame->logic());
    const platform::Point node = editor.view.node(6, 4);
    QWidget *client = frame->client();
    const int rows = client->height() - 1;
    // Nodes lie 20 units apart both ways.
    QTest::mousePress(client, Qt::LeftButton, Qt::NoModifier,
                      QPoint(node.x + 1, rows - (node.y + 1)));
    QCOMPARE(editor.FlagHit, 1);
    QCOMPARE(editor.iHit, 6);
    QCOMPARE(editor.jHit, 4);
    QTest::mouseRelease(client, Qt::LeftButton, Qt::NoModifier,
                        QPoint(node.x + 11, rows - (node.y + 1)));
    QCOMPARE(xval[6][4], 25.0 + 10.0 / editor.view.sx);
    QCOMPARE(yval[6][4], 3.0);
    frame->close();
    QCOMPARE(gFlagEdit.load(), 0);
  }

 private:
  std::filesystem::path dir_, previous_;
};

int main(int argc, char **argv) {
  platform::qt::Application app(argc, argv);
  EditorTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "editor_test.moc"
