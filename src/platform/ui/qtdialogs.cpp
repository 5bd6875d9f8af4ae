// The dialogs seam on real windows.
#include "platform/ui/qtdialogs.h"

#include "platform/ui/beeper.h"
#include "platform/ui/getdirdialog.h"
#include "platform/ui/textmetrics.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace tarvelon {

QStringList QtNameFilters(const QString& filter)
{
    QStringList filters;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)
                                     .join(QLatin1Char(' '));
        filters << parts.at(i).trimmed() + QStringLiteral(" (") + patterns.trimmed() + QLatin1Char(')');
    }
    return filters;
}

namespace {

// The width a small dialog needs for its whole title in the title bar: the title in the title
// bar's font (bold, as window managers draw it) with room on either side for an icon and three
// buttons, since many window managers centre the title between them. The room grows with the
// font, as the buttons do. No wider than the screen.
int TitleBarWidth(const QDialog& dialog)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int button = 3 * LineHeight(font) / 2;
    const int width = TextWidth(font, dialog.windowTitle()) + 2 * 4 * button;
    return std::min(width, dialog.screen()->availableGeometry().width());
}

// The room a dialog's layout leaves at its left and right edges.
int SideMargins(const QDialog& dialog)
{
    if (const QLayout* layout = dialog.layout()) {
        return layout->contentsMargins().left() + layout->contentsMargins().right();
    }
    const QStyle* style = dialog.style();
    return style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &dialog)
           + style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, &dialog);
}

// Keeps a message box as wide as its title bar must be: the box sizes itself to its layout,
// so the width goes into the layout.
void KeepTitleWhole(QMessageBox& box)
{
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int width = std::max(0, TitleBarWidth(box) - SideMargins(box));
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

// Keeps an input box as wide as its title bar must be. Its layout, made when it is first
// shown, then sets its minimum size: the width goes to the text box, which spans the box.
void KeepTitleWhole(QInputDialog& dialog)
{
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        edit->setMinimumWidth(std::max(0, TitleBarWidth(dialog) - SideMargins(dialog)));
    }
}

}  // namespace

QtDialogs::QtDialogs(QWidget* host) : host_(host), beeper_(std::make_unique<Beeper>()) {}

QtDialogs::~QtDialogs() = default;

void QtDialogs::SetMuted(bool muted)
{
    beeper_->SetMuted(muted);
}

QWidget* QtDialogs::Parent() const
{
    return host_ && host_->isVisible() ? host_.data() : nullptr;
}

void QtDialogs::CloseAll()
{
    closing_ = true;
    // Innermost first: a box opened from another box closes before the one below it.
    while (QWidget* modal = QApplication::activeModalWidget()) {
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (!dialog || !dialog->isVisible()) {
            break;
        }
        dialog->reject();
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) {
            dialog->reject();
        }
    }
}

void QtDialogs::Message(const QString& title, const QString& text)
{
    if (closing_) {
        return;
    }
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, Parent());
    KeepTitleWhole(box);
    box.exec();
}

void QtDialogs::Inform(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, Parent());
    KeepTitleWhole(box);
    box.exec();
}

bool QtDialogs::RetryCancel(const QString& title, const QString& text)
{
    if (closing_) {
        return false;
    }
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Retry | QMessageBox::Cancel,
                    Parent());
    box.setDefaultButton(QMessageBox::Retry);
    box.setEscapeButton(QMessageBox::Cancel);
    KeepTitleWhole(box);
    return box.exec() == QMessageBox::Retry && !closing_;
}

std::optional<QString> QtDialogs::Input(const QString& prompt, const QString& title,
                                        const QString& defaultAnswer)
{
    if (closing_) {
        return std::nullopt;
    }
    QInputDialog dialog(Parent());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultAnswer);
    KeepTitleWhole(dialog);
    if (dialog.exec() != QDialog::Accepted || closing_) {
        return std::nullopt;
    }
    return dialog.textValue();
}

QString QtDialogs::OpenFile(const QString& title, const QString& startDirectory,
                            const QString& filter, const QString& defaultExtension, bool mustExist)
{
    if (closing_) {
        return {};
    }
    QFileDialog dialog(Parent(), title, startDirectory);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(QtNameFilters(filter));
    // File names here are case-sensitive and the files carry lower-case extensions.
    dialog.setDefaultSuffix(defaultExtension.toLower());
    if (dialog.exec() != QDialog::Accepted || closing_ || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().first();
}

QString QtDialogs::GetDir(const QString& startDirectory)
{
    if (closing_) {
        return {};
    }
    GetDirDialog dialog(startDirectory.isEmpty() ? programDirectory_ : startDirectory, Parent());
    if (dialog.exec() != QDialog::Accepted || closing_) {
        return {};
    }
    return dialog.SelectedDirectory();
}

void QtDialogs::Beep()
{
    beeper_->Beep();
}

}  // namespace tarvelon
