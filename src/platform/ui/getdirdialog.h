// The "Select directory" dialog: where the research log is to be written. A directory tree
// stands in for the drive and directory lists.
#pragma once

#include <QDialog>

class QFileSystemModel;
class QLabel;
class QPushButton;
class QTreeView;

namespace tarvelon {

class GetDirDialog : public QDialog {
    Q_OBJECT

public:
    explicit GetDirDialog(const QString& startDirectory, QWidget* parent = nullptr);

    // The directory selected in the tree (the start directory until another is chosen).
    QString SelectedDirectory() const;
    void SelectDirectory(const QString& path);

    QTreeView* Dir1() const { return dir1_; }
    QPushButton* OK() const { return ok_; }
    QPushButton* Cancel() const { return cancel_; }

private:
    QLabel* label1_;
    QLabel* label2_;
    QTreeView* dir1_;
    QFileSystemModel* model_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QString start_;
};

}  // namespace tarvelon
