// The "Select directory" dialog.
#include "platform/ui/getdirdialog.h"

#include "platform/ui/forms.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

namespace tarvelon {

namespace {
constexpr int Width = 4050;
constexpr int Height = 2430;
constexpr TwipRect Label1Place{0, 0, 0, 0};
constexpr TwipRect Label2Place{0, 600, 4095, 255};
// The tree takes the place of the drive list (120, 840) and the directory list below it.
constexpr TwipRect Dir1Place{120, 840, 2655, 1515};
constexpr TwipRect OKPlace{3240, 2040, 735, 375};
constexpr TwipRect CancelPlace{3240, 1560, 735, 375};

// The top of the tree: on Windows the computer, whose children are its drives (a folder on a
// stick or a share's drive letter is chosen as one on C:), elsewhere the one root.
QString TopOfTree()
{
#ifdef Q_OS_WIN
    return QString();
#else
    return QDir::rootPath();
#endif
}
}  // namespace

GetDirDialog::GetDirDialog(const QString& startDirectory, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      start_(startDirectory)
{
    setObjectName(QStringLiteral("GetDir"));
    setWindowTitle(tr("Select directory"));
    setFont(FormFont());
    setModal(true);

    label1_ = new QLabel(tr("This session will be logged for research purposes."), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    QFont italic = label1_->font();
    italic.setItalic(true);
    label1_->setFont(italic);
    PlaceAt(label1_, Label1Place);

    label2_ = new QLabel(tr("Please select a directory where the logfile can be stored:"), this);
    label2_->setObjectName(QStringLiteral("Label2"));
    PlaceAt(label2_, Label2Place);
    // The label never cuts its text short: it grows, and the dialog with it, when the font
    // needs more room than the layout gives.
    const int textWidth = label2_->sizeHint().width();
    if (textWidth > label2_->width()) {
        label2_->setFixedWidth(textWidth);
    }
    setFixedSize(std::max(Px(this, Width), label2_->geometry().right() + 1 + Px(this, 60)),
                 Px(this, Height));

    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setRootPath(TopOfTree());
    dir1_ = new QTreeView(this);
    dir1_->setObjectName(QStringLiteral("Dir1"));
    dir1_->setModel(model_);
    for (int column = 1; column < model_->columnCount(); ++column) {
        dir1_->hideColumn(column);
    }
    dir1_->header()->hide();
    dir1_->setRootIndex(model_->index(TopOfTree()));
    dir1_->setAccessibleName(label2_->text());
    PlaceAt(dir1_, Dir1Place);

    ok_ = new QPushButton(tr("OK"), this);
    ok_->setObjectName(QStringLiteral("OK"));
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    Describe(ok_, tr("OK"));
    PlaceAt(ok_, OKPlace);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    // Cancel, Escape and the title bar's close button leave without a directory.
    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("Cancel"));
    cancel_->setAutoDefault(false);
    Describe(cancel_, tr("Cancel"));
    PlaceAt(cancel_, CancelPlace);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // The file system is listed in the background: bring the selection into view as it arrives.
    connect(model_, &QFileSystemModel::directoryLoaded, this, [this] {
        dir1_->scrollTo(dir1_->currentIndex(), QAbstractItemView::PositionAtCenter);
    });

    SelectDirectory(startDirectory.isEmpty() ? QDir::currentPath() : startDirectory);
    FitButtonTexts(this);
}

void GetDirDialog::SelectDirectory(const QString& path)
{
    QString directory = QDir(path).absolutePath();
    // Up to the root of its drive at most: a drive that is not there (a stick taken out) has
    // no root that exists either.
    while (!QDir(directory).exists() && !QDir(directory).isRoot()) {
        directory = QFileInfo(directory).absolutePath();
    }
    start_ = directory;
    const QModelIndex index = model_->index(directory);
    dir1_->setCurrentIndex(index);
    for (QModelIndex ancestor = index; ancestor.isValid(); ancestor = ancestor.parent()) {
        dir1_->expand(ancestor);
    }
    dir1_->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

QString GetDirDialog::SelectedDirectory() const
{
    // Reads the tree whether the dialog was accepted or closed; start_ answers only when nothing
    // is current.
    const QModelIndex index = dir1_->currentIndex();
    return index.isValid() ? model_->filePath(index) : start_;
}

}  // namespace tarvelon
