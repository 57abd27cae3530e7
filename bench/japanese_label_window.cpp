// The second yardstick: the minimal window with one line of Japanese text in the game's
// font. Any Japanese text needs the font database and a Japanese font, which the empty window
// never loads.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("japanese label window");
    window.resize(600, 400);
    QLabel label(QStringLiteral("かけ算ビンゴ　ミルポット"), &window);
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(24);
    label.setFont(font);
    label.move(20, 20);
    window.show();
    return QApplication::exec();
}
