// The About box: the program's icon, name and version, what it teaches, and its license.
#pragma once

#include <QMdiSubWindow>
#include <functional>

class QPushButton;

namespace tarvelon {

class AboutBox : public QMdiSubWindow {
    Q_OBJECT

public:
    // onClosed runs once when the box closes, whichever way.
    explicit AboutBox(std::function<void()> onClosed, QWidget* parent = nullptr);
    ~AboutBox() override;

    QPushButton* OK() const { return ok_; }
    static QString Text();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> onClosed_;
    QPushButton* ok_;
};

}  // namespace tarvelon
