#pragma once

#include <memory>

#include "engine/tasks/CancellationToken.h"

namespace engine {

// Cancels the tokens it hands out. Move-only: share its tokens, not the source. Destroying a source does not
// cancel its tokens.
class CancellationTokenSource {
public:
    CancellationTokenSource() : _state(std::make_shared<detail::CancellationState>()) {}
    CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    // A source cancelled with `parent` (or with either of two tokens), and also by its own Cancel(). Its links
    // to the parents end when its last token and the source itself are gone.
    static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& parent);
    static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& first,
                                                           const CancellationToken& second);

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const { return _state != nullptr && _state->IsCancellationRequested(); }

    // Runs the tokens' callbacks and wakes the waits that use them, before returning.
    void Cancel() {
        if (_state != nullptr) {
            // Held for the call: a callback may replace this source.
            std::shared_ptr<detail::CancellationState> state = _state;
            state->Cancel();
        }
    }

private:
    void Link(const CancellationToken& parent);

    std::shared_ptr<detail::CancellationState> _state;
};

inline void CancellationTokenSource::Link(const CancellationToken& parent) {
    if (parent.IsCancellationRequested()) {
        Cancel();
        return;
    }
    std::weak_ptr<detail::CancellationState> linked = _state;
    _state->AddParentRegistration(parent.Register([linked] {
        if (auto state = linked.lock()) {
            state->Cancel();
        }
    }));
}

inline CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const CancellationToken& parent) {
    CancellationTokenSource source;
    source.Link(parent);
    return source;
}

inline CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const CancellationToken& first,
                                                                                const CancellationToken& second) {
    CancellationTokenSource source;
    source.Link(first);
    source.Link(second);
    return source;
}

}  // namespace engine
