#pragma once
// Page "关于": a picture and the about text.

#include "core/settings/release.h"
#include "ui/page.h"

namespace lumtar {

class AboutPage : public Page {
    Q_OBJECT
public:
    explicit AboutPage(const Release& release, QWidget* parent = nullptr);

protected:
    void build() override;

private:
    const Release& release_;
};

}  // namespace lumtar
