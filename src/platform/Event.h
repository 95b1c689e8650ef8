#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <vector>

namespace vk {

// A bound method: receiver object plus member function, comparable by both, as
// event subscriptions are added and removed by "same object and method".
template <typename... Args>
class Delegate
{
public:
    Delegate() = default;

    template <typename C, typename R>
    Delegate(C *object, R (C::*method)(Args...))
        : m_call([object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); })
        , m_object(object)
    {
        static_assert(sizeof(method) <= sizeof(m_methodKey));
        std::memcpy(m_methodKey.data(), &method, sizeof(method));
    }

    // A free function or lambda; `key` gives it an identity for removal (two
    // delegates with the same object and key are the same subscription).
    Delegate(const void *object, std::function<void(Args...)> call, std::uintptr_t key = 0)
        : m_call(std::move(call)), m_object(object)
    {
        std::memcpy(m_methodKey.data(), &key, sizeof(key));
    }

    explicit operator bool() const { return static_cast<bool>(m_call); }
    void operator()(Args... args) const { m_call(std::forward<Args>(args)...); }
    const void *object() const { return m_object; }

    bool operator==(const Delegate &other) const
    {
        if (!m_call || !other.m_call)
            return !m_call && !other.m_call;
        return m_object == other.m_object && m_methodKey == other.m_methodKey;
    }

private:
    std::function<void(Args...)> m_call;
    const void *m_object = nullptr;
    std::array<unsigned char, 2 * sizeof(void *)> m_methodKey{};
};

// An ordered list of subscribers.
template <typename... Args>
class EventList
{
public:
    using DelegateType = Delegate<Args...>;

    void add(const DelegateType &d) { if (d) m_items.push_back(d); }
    // Adds unless the same object and method is already subscribed.
    bool addUnique(const DelegateType &d)
    {
        if (!d || contains(d))
            return false;
        m_items.push_back(d);
        return true;
    }
    // Removes the first occurrence.
    bool remove(const DelegateType &d)
    {
        for (auto it = m_items.begin(); it != m_items.end(); ++it) {
            if (*it == d) {
                m_items.erase(it);
                return true;
            }
        }
        return false;
    }
    // Removes every subscription of one receiver (it is going away).
    void removeObject(const void *object)
    {
        std::erase_if(m_items, [object](const DelegateType &d) { return d.object() == object; });
    }
    bool contains(const DelegateType &d) const
    {
        for (const auto &item : m_items)
            if (item == d)
                return true;
        return false;
    }
    int count() const { return static_cast<int>(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    void clear() { m_items.clear(); }

    // Calls every subscriber in order; an exception ends the walk and propagates.
    void call(Args... args)
    {
        for (size_t i = 0; i < m_items.size(); ++i) {
            DelegateType d = m_items[i]; // a subscriber may change the list
            d(args...);
        }
    }

    // Calls every subscriber in order; one that throws is dropped from the list
    // and the walk goes on with the subscriber that took its place.
    void callDroppingFailures(Args... args)
    {
        size_t i = 0;
        while (i < m_items.size()) {
            DelegateType d = m_items[i];
            try {
                d(args...);
                ++i;
            } catch (...) {
                if (i < m_items.size() && m_items[i] == d)
                    m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(i));
                else
                    remove(d);
            }
        }
    }

private:
    std::vector<DelegateType> m_items;
};

} // namespace vk
