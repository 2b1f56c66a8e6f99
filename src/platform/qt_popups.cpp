#include "platform/qt_popups.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "platform/controls.h"
#include "platform/panel_handles.h"
#include "platform/panels.h"

namespace {

QWidget* Owner() {
    if (QWidget* active = QApplication::activeWindow()) return active;
    QWidget* main = Panel_widget(Panels.PanelMenu);
    return main && main->isVisible() ? main : nullptr;
}

}  // namespace

void Qt_popups::Message(const std::string& title, const std::string& text) {
    QMessageBox::information(Owner(), From_bytes(title), From_bytes(text));
}

int Qt_popups::Confirm(const std::string& title, const std::string& text) {
    return QMessageBox::question(Owner(), From_bytes(title), From_bytes(text)) == QMessageBox::Yes
               ? 1
               : 0;
}

bool Qt_popups::Prompt(const std::string& title, const std::string& text, std::string& answer,
                       std::size_t max_len) {
    bool ok = false;
    const QString result = QInputDialog::getText(Owner(), From_bytes(title), From_bytes(text),
                                                 QLineEdit::Normal, From_bytes(answer), &ok);
    if (!ok) return false;
    answer = To_bytes(result).substr(0, max_len);
    return true;
}

std::string Qt_popups::File_select(const std::string& title, const std::string& start_dir,
                                   const std::string& filter, bool for_saving) {
    const QString f = filter.empty() ? QString() : From_bytes(filter);
    const QString path =
        for_saving ? QFileDialog::getSaveFileName(Owner(), From_bytes(title),
                                                  QString::fromLocal8Bit(start_dir.c_str()), f)
                   : QFileDialog::getOpenFileName(Owner(), From_bytes(title),
                                                  QString::fromLocal8Bit(start_dir.c_str()), f);
    return path.toLocal8Bit().toStdString();
}

std::string Qt_popups::Dir_select(const std::string& title, const std::string& start_dir) {
    return QFileDialog::getExistingDirectory(Owner(), From_bytes(title),
                                             QString::fromLocal8Bit(start_dir.c_str()))
        .toLocal8Bit()
        .toStdString();
}
