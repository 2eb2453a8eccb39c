// SIGCHLD as a file descriptor: readable once a child process has ended, so the host
// reaps its shell from its poll loop rather than waiting for the terminal to close
// (a background job can hold it open).
#pragma once

namespace host {

class ChildSignal {
public:
    ChildSignal();   // installs the handler; one object at a time
    ~ChildSignal();  // gives the old handler back
    ChildSignal(const ChildSignal&) = delete;
    ChildSignal& operator=(const ChildSignal&) = delete;

    int fd() const;
    void take();  // empties the descriptor
};

}  // namespace host
