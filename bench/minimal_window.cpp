// The yardstick for the game's start-up and memory: a Qt Widgets program with one empty window,
// built with the same compiler, flags and Qt as the game.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("minimal window");
    window.resize(600, 400);
    window.show();
    return QApplication::exec();
}
