#pragma once

namespace velmora {

class TForm;

// Shows the windows of the core forms: the Qt front-end for the program, a fake
// for the tests. A modal showing returns when the form is hidden again.
class WindowHost {
public:
    virtual ~WindowHost() = default;

    virtual void formCreated(TForm& form) = 0;
    virtual void formDestroyed(TForm& form) = 0;

    virtual void showForm(TForm& form) = 0;
    virtual void runModal(TForm& form) = 0;
    virtual void hideForm(TForm& form) = 0;
    // Draws the form at once, outside the message loop.
    virtual void repaintForm(TForm& form) = 0;
};

} // namespace velmora
