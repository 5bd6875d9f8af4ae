// The dialogs seam on real windows.
#include "platform/ui/qtdialogs.h"

#include "platform/ui/beeper.h"
#include "platform/ui/getdirdialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>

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

// Room for the title of a small dialog next to the title bar's icon and buttons, so that the
// window manager does not shorten it.
int TitleRoom(const QWidget* dialog, const QString& title)
{
    QFont font = dialog->font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + 160;
}

void FitTitle(QMessageBox& box)
{
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(TitleRoom(&box, box.windowTitle()), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Expanding),
                      grid->rowCount(), 0, 1, grid->columnCount());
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

void QtDialogs::Message(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, Parent());
    FitTitle(box);
    box.exec();
}

bool QtDialogs::RetryCancel(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Retry | QMessageBox::Cancel,
                    Parent());
    box.setDefaultButton(QMessageBox::Retry);
    box.setEscapeButton(QMessageBox::Cancel);
    FitTitle(box);
    return box.exec() == QMessageBox::Retry;
}

std::optional<QString> QtDialogs::Input(const QString& prompt, const QString& title,
                                        const QString& defaultAnswer)
{
    QInputDialog dialog(Parent());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultAnswer);
    dialog.setMinimumWidth(TitleRoom(&dialog, title));
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue();
}

QString QtDialogs::OpenFile(const QString& title, const QString& startDirectory,
                            const QString& filter, const QString& defaultExtension, bool mustExist)
{
    QFileDialog dialog(Parent(), title, startDirectory);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(QtNameFilters(filter));
    // File names here are case-sensitive and the files carry lower-case extensions.
    dialog.setDefaultSuffix(defaultExtension.toLower());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().first();
}

QString QtDialogs::GetDir(const QString& startDirectory)
{
    GetDirDialog dialog(startDirectory.isEmpty() ? programDirectory_ : startDirectory, Parent());
    dialog.exec();
    return dialog.SelectedDirectory();
}

void QtDialogs::Beep()
{
    beeper_->Beep();
}

}  // namespace tarvelon
