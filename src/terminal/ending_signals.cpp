// The handlers of the ending signals: the held actions, then the signal's default.
#include "terminal/ending_signals.h"

#include <array>
#include <csignal>
#include <cstddef>
#include <cstdlib>

namespace terminal {
namespace {

constexpr std::size_t MAX_ACTIONS = 8;
// Room for the handler when the stack itself overflowed (a SIGSEGV).
constexpr std::size_t HANDLER_STACK_SIZE = 64 * 1024;

// clang-format off
// The ending signals apart from the real-time ones.
constexpr std::array FIXED_ENDING_SIGNALS = {
    SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE,
    SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGSTKFLT,
    SIGSEGV, SIGBUS,  SIGILL,  SIGFPE,  SIGABRT, SIGTRAP, SIGSYS,
};
// clang-format on

// What the handler reads; plain data, filled in before the handlers are installed.
struct Held {
    std::array<LastAction volatile, MAX_ACTIONS> actions{};
    volatile std::sig_atomic_t count = 0;
    std::array<struct sigaction, NSIG> found{};  // the handlers found, by signal number
    std::array<bool, NSIG> installed{};
    bool own_stack = false;  // the handler stack is ours, to be given up with the handlers
};
Held held;
alignas(16) std::array<char, HANDLER_STACK_SIZE> handler_stack;

void run_actions_and_end(int signal_number) {
    for (std::sig_atomic_t i = held.count; i-- > 0;)
        if (LastAction action = held.actions[static_cast<std::size_t>(i)]) action();
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    sigemptyset(&default_action.sa_mask);
    ::sigaction(signal_number, &default_action, nullptr);
    // Blocked until the handler returns; then it ends the program (a crash signal
    // before its instruction runs again).
    ::raise(signal_number);
}

// A stack for the handler unless the program has one already (a sanitizer's).
void provide_handler_stack() {
    stack_t found{};
    if (::sigaltstack(nullptr, &found) != 0 || !(found.ss_flags & SS_DISABLE)) return;
    stack_t ours{};
    ours.ss_sp = handler_stack.data();
    ours.ss_size = handler_stack.size();
    held.own_stack = ::sigaltstack(&ours, nullptr) == 0;
}

void give_up_handler_stack() {
    if (!held.own_stack) return;
    stack_t none{};
    none.ss_flags = SS_DISABLE;
    ::sigaltstack(&none, nullptr);
    held.own_stack = false;
}

void install_handlers() {
    provide_handler_stack();
    const std::vector<int> signals = ending_signals();
    struct sigaction action {};
    action.sa_handler = run_actions_and_end;
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);  // one ending signal at a time: the actions run once
    for (int signal_number : signals) sigaddset(&action.sa_mask, signal_number);
    for (int signal_number : signals) {
        auto at = static_cast<std::size_t>(signal_number);
        ::sigaction(signal_number, nullptr, &held.found[at]);
        if (held.found[at].sa_handler == SIG_IGN) continue;  // the parent wants it ignored
        held.installed[at] = ::sigaction(signal_number, &action, nullptr) == 0;
    }
}

void remove_handlers() {
    for (int signal_number : ending_signals()) {
        auto at = static_cast<std::size_t>(signal_number);
        if (held.installed[at]) ::sigaction(signal_number, &held.found[at], nullptr);
        held.installed[at] = false;
    }
    give_up_handler_stack();
}

}  // namespace

std::vector<int> ending_signals() {
    std::vector<int> signals(FIXED_ENDING_SIGNALS.begin(), FIXED_ENDING_SIGNALS.end());
    for (int real_time = SIGRTMIN; real_time <= SIGRTMAX; ++real_time) signals.push_back(real_time);
    return signals;
}

OnEndingSignal::OnEndingSignal(LastAction action) : action_(action) {
    if (held.count == static_cast<std::sig_atomic_t>(MAX_ACTIONS)) std::abort();  // more holders than the program has
    if (held.count == 0) install_handlers();
    held.actions[static_cast<std::size_t>(held.count)] = action_;
    held.count = held.count + 1;
}

OnEndingSignal::~OnEndingSignal() {
    for (std::size_t i = 0; i < static_cast<std::size_t>(held.count); ++i)
        if (held.actions[i] == action_) {
            held.actions[i] = nullptr;
            break;
        }
    while (held.count > 0 && held.actions[static_cast<std::size_t>(held.count - 1)] == nullptr)
        held.count = held.count - 1;
    if (held.count == 0) remove_handlers();
}

}  // namespace terminal
