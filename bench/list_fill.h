#pragma once
// The file dialog's two lists filled from one folder, mapped as drive C: and made current.
#include <string>

namespace bench {

class ListFill {
public:
    explicit ListFill(const std::string& hostFolder);
    ~ListFill();
    ListFill(const ListFill&) = delete;
    ListFill& operator=(const ListFill&) = delete;

    bool ready() const { return ready_; }
    // Empties both lists and fills them again, as the dialog does on every step.
    void run();
    int dirItems() const;
    int fileItems() const;

private:
    bool ready_ = false;
};

}  // namespace bench
