/*
 * Finds the nearest widget among an object and its parents, so an error box has a window to sit
 * over.
 */
#include "ui/guard.h"

namespace lumtar {

QWidget* OwnerWidget(QObject* object) {
    for (QObject* o = object; o; o = o->parent())
        if (o->isWidgetType()) return static_cast<QWidget*>(o);
    return nullptr;
}

}  // namespace lumtar
