#pragma once
// A window whose controls are built when it is first shown or first asked for
// them, so the program opens without building windows no one has opened yet.
// The derived window builds in build() and calls ensureBuilt() before it
// touches a control from outside a show.

#include <QShowEvent>

namespace lumtar {

template <class Base>
class BuiltOnFirstShow : public Base {
public:
    using Base::Base;

    void ensureBuilt() {
        if (built_) return;
        built_ = true;
        build();
    }

protected:
    virtual void build() = 0;

    void showEvent(QShowEvent* event) override {
        ensureBuilt();
        Base::showEvent(event);
    }

private:
    bool built_ = false;
};

}  // namespace lumtar
