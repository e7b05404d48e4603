#pragma once

#include "controls/component.h"

namespace velmora {

// Pages whose tabs are hidden: only code chooses the page shown (0-based).
class PageControl : public Component {
public:
    PageControl(ComponentOwner* owner, std::string name, int pageCount)
        : Component(owner, std::move(name)), pageCount_(pageCount) {}

    int pageCount() const { return pageCount_; }
    int activePage() const { return activePage_; }
    void setActivePage(int page) {
        if (page >= 0 && page < pageCount_) assign(activePage_, page);
    }

private:
    int pageCount_;
    int activePage_ = 0;
};

} // namespace velmora
