// Steps every running action once per frame, target by target in the order targets got their first
// action, and each target's actions in the order they were run. Actions are retained while they run;
// targets are not (a node removes its actions when destroyed, and is kept alive while its own actions
// step). Removing actions, even the running one or all of a target's, from inside a step is safe.
// Main thread only.
#pragma once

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
    struct Element {
        Node* target = nullptr;
        std::vector<Action*> actions; // null slots are removed actions, dropped at the frame's end
        unsigned live = 0;
        bool paused = false;
        bool dead = false; // no action left; the target may be gone already
    };

    Element* find(const Node* target) const;
    void removeAt(Element* element, std::size_t index);
    void purge();

    std::vector<std::unique_ptr<Element>> _elements;
    std::unordered_map<const Node*, Element*> _byTarget;
    bool _updating = false;
    // A removed action left a null slot since the last purge.
    bool _holes = false;
};

} // namespace eng
