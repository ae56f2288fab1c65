#pragma once
// A page of the main window. A computing page recomputes itself from its
// inputs and the amount as typed when the user selects it or changes the
// amount while it is in view. Its controls are built when it is first shown
// or first recomputed, so the window opens without building pages no one has
// looked at yet.

#include <QWidget>

namespace lumtar {

class Page : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // The page's recomputation (Button1Click, Button2Click, ...); nothing for
    // the pages that do not compute.
    void recompute(const QString& amountText) {
        ensureBuilt();
        onRecompute(amountText);
    }

    // Builds the controls now, if that has not happened yet.
    void ensureBuilt();

protected:
    virtual void build() = 0;
    virtual void onRecompute(const QString& /*amountText*/) {}

    void showEvent(QShowEvent* event) override;

private:
    bool built_ = false;
};

}  // namespace lumtar
