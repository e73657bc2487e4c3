// Steps every running action once per frame, target by target in the order targets got their first
// action, and each target's actions in the order they were run. The manager owns the actions it
// runs; targets are not retained (a node removes its actions when destroyed). Removing actions, even
// the running one or all of a target's, from inside a step is safe: an action removed during the pass
// is released after it, and a target whose actions call out (see Action::callsOut) is kept alive
// while they step. The per-target records sit in one array that is reused from frame to frame.
// Main thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {

class Action;
class Node;

class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void update(float dt);

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    unsigned numberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

private:
    // A target's actions in the order run: the first in the record itself (most targets have one),
    // the others in a list of their own, made for the few targets with more. Null slots are removed
    // actions, dropped after the pass. Half a cache line, as the pass reads every record.
    struct Element {
        Node* target = nullptr;
        Action* first = nullptr;
        std::unique_ptr<std::vector<Action*>> more;
        unsigned live = 0;
        bool paused = false;
        bool dead = false;          // no action left; the target may be gone already
        bool holes = false;         // a null slot waits to be dropped
        bool retainsTarget = false; // an action of it may drop the target's last owner
    };
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    static std::size_t slotCount(const Element& element) {
        return element.more ? 1 + element.more->size() : 1;
    }
    static Action*& slot(Element& element, std::size_t i) {
        return i == 0 ? element.first : (*element.more)[i - 1];
    }
    static Action* slot(const Element& element, std::size_t i) {
        return i == 0 ? element.first : (*element.more)[i - 1];
    }
    std::size_t find(const Node* target) const;
    void removeAt(std::size_t element, std::size_t index);
    // Removes the action if the element holds it.
    bool removeFrom(std::size_t element, const Action* action);
    void prefetchAhead(std::size_t element) const;
    void purge();

    std::vector<Element> _elements;
    std::unordered_map<const Node*, std::size_t> _byTarget;
    // Elements with null slots since the last purge.
    std::vector<std::size_t> _holey;
    std::size_t _deadElements = 0;
    // Actions removed during the pass, released when it ends.
    std::vector<Action*> _removedInPass;
    bool _updating = false;
};

} // namespace eng
