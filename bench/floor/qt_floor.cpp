// The floor a Qt Widgets program stands on: an application that shows one
// label and idles. The process figures measure Nimbrel beside it, so that
// what the Qt libraries cost by themselves is told apart from the program's
// own share.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Nimbrel"));
    label.setWindowTitle(QStringLiteral("Qt floor"));
    label.resize(320, 120);
    label.show();
    return app.exec();
}
