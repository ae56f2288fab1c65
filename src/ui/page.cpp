#include "ui/page.h"

namespace lumtar {

void Page::ensureBuilt() {
    if (built_) return;
    built_ = true;
    build();
    // Controls made while the page is already in view must be shown by hand;
    // those the page hid on purpose stay hidden.
    if (isVisible()) {
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide)) child->show();
    }
}

void Page::showEvent(QShowEvent* event) {
    ensureBuilt();
    QWidget::showEvent(event);
}

}  // namespace lumtar
