#pragma once

namespace tavones {

// What a toolkit front end offers the program: its windows and dialogs.
// Filled in as the window and dialog arrive.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;
};

}  // namespace tavones
