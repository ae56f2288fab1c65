#pragma once
// Runs an event handler so that an error escaping it is shown in the standard
// error box and the program carries on with the next event; and connects a
// signal to a handler run that way.

#include <QObject>
#include <QString>
#include <QWidget>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "ui/message_box.h"

namespace lumtar {

template <class Handler>
void Guarded(QWidget* owner, Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& e) {
        ShowError(owner, QString::fromUtf8(e.what()));
    } catch (...) {
        ShowError(owner, QStringLiteral("Unknown error"));
    }
}

// The window a box about an object's failure belongs to: the object itself
// when it is a widget, else the nearest widget among its parents.
QWidget* OwnerWidget(QObject* object);

// Connects signal to handler, run guarded on behalf of receiver. The handler
// is a member function of the receiver or any callable, taking the signal's
// arguments or none: ConnectGuarded(button, &QPushButton::clicked, this,
// &Page::Button1Click).
template <class Sender, class SignalOwner, class... Args, class Receiver, class Handler>
QMetaObject::Connection ConnectGuarded(Sender* sender, void (SignalOwner::*signal)(Args...),
                                       Receiver* receiver, Handler handler) {
    return QObject::connect(
        sender, signal, receiver, [receiver, handler = std::move(handler)](Args... args) {
            Guarded(OwnerWidget(receiver), [&] {
                if constexpr (std::is_invocable_v<const Handler&, Receiver*, Args...>)
                    std::invoke(handler, receiver, args...);
                else if constexpr (std::is_invocable_v<const Handler&, Receiver*>)
                    std::invoke(handler, receiver);
                else if constexpr (std::is_invocable_v<const Handler&, Args...>)
                    std::invoke(handler, args...);
                else
                    std::invoke(handler);
            });
        });
}

}  // namespace lumtar
