#pragma once

#include <coroutine>
#include <cstddef>

namespace engine::detail {

class TaskPromiseBase;
class NodeList;

// A suspended coroutine waiting to be resumed, linked into at most one list at a time (a scheduler's waits, a
// completion source's waiters, the resumer's queue). Lives in the awaiter, so destroying a suspended coroutine
// unlinks it.
class ResumeNode {
public:
    ResumeNode() = default;
    ResumeNode(const ResumeNode&) = delete;
    ResumeNode& operator=(const ResumeNode&) = delete;
    ~ResumeNode() { Unlink(); }

    void Bind(std::coroutine_handle<> handle, TaskPromiseBase& promise) {
        _handle = handle;
        _promise = &promise;
    }
    TaskPromiseBase* promise() const { return _promise; }
    const NodeList* list() const { return _list; }
    inline void Unlink();

private:
    friend class NodeList;
    friend class Resumer;

    std::coroutine_handle<> _handle;
    TaskPromiseBase* _promise = nullptr;
    ResumeNode* _previous = nullptr;
    ResumeNode* _next = nullptr;
    NodeList* _list = nullptr;
};

// An intrusive list of nodes in the order they were added. A walk over it may remove any node: Remove() moves
// the walk's cursor past the removed one.
class NodeList {
public:
    NodeList() = default;
    NodeList(const NodeList&) = delete;
    NodeList& operator=(const NodeList&) = delete;
    ~NodeList() {
        while (PopFront() != nullptr) {
        }
    }

    bool empty() const { return _head == nullptr; }
    size_t size() const { return _size; }
    ResumeNode* front() const { return _head; }
    static ResumeNode* next(const ResumeNode& node) { return node._next; }

    void PushBack(ResumeNode& node) {
        node.Unlink();
        node._list = this;
        node._previous = _tail;
        node._next = nullptr;
        if (_tail != nullptr) {
            _tail->_next = &node;
        } else {
            _head = &node;
        }
        _tail = &node;
        ++_size;
    }

    ResumeNode* PopFront() {
        ResumeNode* node = _head;
        if (node != nullptr) {
            Remove(*node);
        }
        return node;
    }

    void Remove(ResumeNode& node) {
        if (_cursor == &node) {
            _cursor = node._next;
        }
        (node._previous != nullptr ? node._previous->_next : _head) = node._next;
        (node._next != nullptr ? node._next->_previous : _tail) = node._previous;
        node._previous = node._next = nullptr;
        node._list = nullptr;
        --_size;
    }

    ResumeNode* cursor() const { return _cursor; }
    void SetCursor(ResumeNode* node) { _cursor = node; }

private:
    ResumeNode* _head = nullptr;
    ResumeNode* _tail = nullptr;
    ResumeNode* _cursor = nullptr;
    size_t _size = 0;
};

inline void ResumeNode::Unlink() {
    if (_list != nullptr) {
        _list->Remove(*this);
    }
}

// Resumes suspended coroutines without building deep native stacks: a continuation resumes inline while few
// resumptions are nested, otherwise it is queued and resumed when the outermost resumption returns (g++ turns
// symmetric transfer into tail calls only in optimised builds without sanitizers, so chains of continuations
// must not nest without bound). Everything runs on the main thread.
class Resumer {
public:
    static constexpr int kMaxInlineDepth = 32;

    static void Resume(ResumeNode& node) noexcept {
        if (_depth >= kMaxInlineDepth) {
            _queue.PushBack(node);
            return;
        }
        std::coroutine_handle<> handle = node._handle;
        ++_depth;
        handle.resume();  // may destroy `node`
        --_depth;
        if (_depth == 0) {
            Drain();
        }
    }

    // Resumes everything queued, unless called from inside a resumption (the outermost one drains).
    static void Drain() noexcept {
        if (_depth != 0) {
            return;
        }
        while (ResumeNode* node = _queue.PopFront()) {
            std::coroutine_handle<> handle = node->_handle;
            ++_depth;
            handle.resume();
            --_depth;
        }
    }

    static size_t QueuedCount() { return _queue.size(); }

private:
    static inline int _depth = 0;
    static inline NodeList _queue;
};

}  // namespace engine::detail
