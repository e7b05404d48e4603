#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace velmora {

// Listeners told of every change of a control's state. Views subscribe, and
// the command-line preview, which only marks itself out of date; nothing here
// ever runs behaviour, so a view cannot make a rule fire twice.
class Observers {
public:
    using Listener = std::function<void()>;

    int subscribe(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void unsubscribe(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void notify() const {
        for (const Entry& e : listeners_)
            e.listener();
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    int lastId_ = 0;
};

} // namespace velmora
