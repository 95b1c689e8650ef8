#pragma once

#include <vector>

namespace vk {

// The root of the program's own class tree (what the document model calls an
// object): gives a common, polymorphic type to event senders.
class Object
{
public:
    Object() = default;
    Object(const Object &) = delete;
    Object &operator=(const Object &) = delete;
    virtual ~Object() = default;
};

// A component with an optional owner and free notification. A component frees
// the components it owns; every component that asked for free notification of
// another is told (Notification) before that other one goes, so it can drop its
// pointer. Observers must only compare the freed pointer: by the time they are
// told, the freed component's derived parts may already be gone.
class Component : public Object
{
public:
    explicit Component(Component *owner = nullptr);
    ~Component() override;

    Component *owner() const { return m_owner; }
    const std::vector<Component *> &components() const { return m_components; }
    void insertComponent(Component *child);
    void removeComponent(Component *child);

    // Mutual: each of the two is told when the other is freed.
    void freeNotification(Component *other);
    void removeFreeNotification(Component *other);

    bool isDestroying() const { return m_destroying; }
    bool isLoading() const { return m_loading; }
    void setLoading(bool loading) { m_loading = loading; }

protected:
    enum class Operation { Insert, Remove };
    // Told that `component` was inserted into or is being removed from this one's
    // sight (owned list or free-notification list).
    virtual void notification(Component *component, Operation operation);

    // Marks the component as being destroyed and tells everyone who asked. A
    // derived destructor may call it first thing, while its own state still
    // stands; the base destructor calls it otherwise. Runs once.
    void destroying();

private:
    void addNotifier(Component *c);
    void removeNotifier(Component *c);

    Component *m_owner = nullptr;
    std::vector<Component *> m_components;
    std::vector<Component *> m_freeNotifies;
    bool m_destroying = false;
    bool m_notified = false;
    bool m_loading = false;
};

} // namespace vk
