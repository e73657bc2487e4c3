#include "engine/ActionManager.h"

#include "engine/Action.h"

#include <algorithm>

namespace eng {

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto found = _byTarget.find(target);
    return found == _byTarget.end() ? nullptr : found->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Element* element = find(target);
    if (!element) {
        auto made = std::make_unique<Element>();
        made->target = target;
        made->paused = paused;
        element = made.get();
        _elements.push_back(std::move(made));
        _byTarget[target] = element;
    }
    action->retain();
    element->actions.push_back(action);
    ++element->live;
    action->startWithTarget(target);
}

void ActionManager::removeAt(Element* element, std::size_t index) {
    Action* action = element->actions[index];
    if (!action) return;
    element->actions[index] = nullptr;
    _holes = true;
    if (--element->live == 0) {
        // Forget the target now: it may be destroyed and its address reused before the purge.
        element->dead = true;
        _byTarget.erase(element->target);
    }
    action->cancel();
    action->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Element* element = find(action->getOriginalTarget());
    if (!element) return;
    for (std::size_t i = 0; i < element->actions.size(); ++i) {
        if (element->actions[i] == action) {
            removeAt(element, i);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (std::size_t i = 0; i < element->actions.size(); ++i) {
        if (element->actions[i] && element->actions[i]->getTag() == tag) {
            removeAt(element, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (std::size_t i = 0; i < element->actions.size() && !element->dead; ++i)
        removeAt(element, i);
}

void ActionManager::removeAllActions() {
    for (auto& element : _elements) {
        for (std::size_t i = 0; i < element->actions.size() && !element->dead; ++i)
            removeAt(element.get(), i);
    }
    if (!_updating) purge();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Element* element = find(target);
    if (!element) return nullptr;
    for (Action* action : element->actions) {
        if (action && action->getTag() == tag) return action;
    }
    return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    Element* element = find(target);
    if (!element) return 0;
    return static_cast<unsigned>(std::count_if(element->actions.begin(), element->actions.end(),
                                               [](const Action* a) { return a != nullptr; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = find(target)) element->paused = false;
}

void ActionManager::update(float dt) {
    bool wasUpdating = _updating;
    _updating = true;
    for (std::size_t e = 0; e < _elements.size(); ++e) {
        Element* element = _elements[e].get();
        if (element->paused || element->dead) continue;
        Node* target = element->target;
        // A call inside an action may drop the target's last owner; keep it until its actions ran.
        target->retain();
        for (std::size_t i = 0; i < element->actions.size(); ++i) {
            Action* action = element->actions[i];
            if (!action) continue;
            action->retain();
            action->step(dt);
            if (element->actions[i] == action && action->isDone()) {
                action->stop();
                if (element->actions[i] == action) removeAt(element, i);
            }
            action->release();
            if (element->paused || element->dead) break;
        }
        target->release();
    }
    _updating = wasUpdating;
    if (!_updating) purge();
}

void ActionManager::purge() {
    // In place, and only after a removal: a frame in which no action ended costs nothing here.
    if (!_holes) return;
    _holes = false;
    for (auto& element : _elements) {
        if (element->dead) continue;
        auto& actions = element->actions;
        actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    }
    _elements.erase(std::remove_if(_elements.begin(), _elements.end(),
                                   [](const std::unique_ptr<Element>& element) { return element->dead; }),
                    _elements.end());
}

} // namespace eng
