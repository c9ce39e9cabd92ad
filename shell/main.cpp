// The main program: starts the application object and runs its message loop.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Homelex"));
    window.resize(800, 600);
    window.show();
    return application.exec();
}
