// relinkor: the desktop program. (Placeholder until the main window lands.)
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Zarnu Relinkor: the main window is being built."));
    label.show();
    return app.exec();
}
