// A bare Qt window of the lesson's size and nothing else: the yardstick for
// the lesson's memory. Stays open until it is closed or killed.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.resize(1001, 701);
    window.show();
    return QApplication::exec();
}
