#pragma once
// The building blocks of the kernel's objects: properties as X()/SetX(v), monthly arrays,
// vectors, and owning containers whose copies are deep, so that an object's default copy is a
// deep copy of everything it owns.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#define K18599_PROPERTY(Type, Name, Init)          \
public:                                            \
    Type Name() const { return m_##Name; }         \
    void Set##Name(Type value) { m_##Name = value; } \
                                                   \
private:                                           \
    Type m_##Name = Init;

#define K18599_TEXT(Name)                                                \
public:                                                                  \
    const std::string& Name() const { return m_##Name; }                 \
    void Set##Name(const std::string& value) { m_##Name = value; }       \
                                                                         \
private:                                                                 \
    std::string m_##Name;

// An identity fixed when the object is created: the building's identity maps rely on it.
#define K18599_IDENTITY()                                  \
public:                                                    \
    const std::string& ID() const { return m_ID; }         \
                                                           \
private:                                                   \
    std::string m_ID;

namespace k18599 {

constexpr int MonthCount = 12;

// Twelve monthly values (index 0 = January) and an annual value.
class MonthlyValues {
public:
    float Month(int i) const { return m_months.at(std::size_t(i)); }
    void SetMonth(int i, float value) { m_months.at(std::size_t(i)) = value; }
    float Annual() const { return m_annual; }
    void SetAnnual(float value) { m_annual = value; }
    int Count() const { return MonthCount; }

private:
    std::array<float, MonthCount> m_months{};
    float m_annual = 0;
};

class Vector {
    K18599_PROPERTY(float, X, 0)
    K18599_PROPERTY(float, Y, 0)
    K18599_PROPERTY(float, Z, 0)
public:
    void Set(float x, float y, float z) { m_X = x, m_Y = y, m_Z = z; }
};

// An owned object or none; copied deeply.
template <typename T>
class Owned {
public:
    Owned() = default;
    explicit Owned(std::unique_ptr<T> p) : m_p(std::move(p)) {}
    Owned(const Owned& o) : m_p(o.m_p ? std::make_unique<T>(*o.m_p) : nullptr) {}
    Owned& operator=(const Owned& o)
    {
        if (this != &o)
            m_p = o.m_p ? std::make_unique<T>(*o.m_p) : nullptr;
        return *this;
    }
    Owned(Owned&&) noexcept = default;
    Owned& operator=(Owned&&) noexcept = default;
    T* get() const { return m_p.get(); }
    T* operator->() const { return m_p.get(); }
    explicit operator bool() const { return bool(m_p); }
    void reset(std::unique_ptr<T> p = nullptr) { m_p = std::move(p); }
    std::unique_ptr<T> release() { return std::move(m_p); }

private:
    std::unique_ptr<T> m_p;
};

// Owned objects in the order added; copied deeply.
template <typename T>
class OwnedList {
public:
    OwnedList() = default;
    OwnedList(const OwnedList& o) { copyFrom(o); }
    OwnedList& operator=(const OwnedList& o)
    {
        if (this != &o) {
            m_items.clear();
            copyFrom(o);
        }
        return *this;
    }
    OwnedList(OwnedList&&) noexcept = default;
    OwnedList& operator=(OwnedList&&) noexcept = default;

    int Count() const { return int(m_items.size()); }
    T* Item(int i) const { return i >= 0 && i < Count() ? m_items[std::size_t(i)].get() : nullptr; }
    T* Add(std::unique_ptr<T> item)
    {
        m_items.push_back(std::move(item));
        return m_items.back().get();
    }
    std::unique_ptr<T> Take(int i)
    {
        std::unique_ptr<T> item = std::move(m_items.at(std::size_t(i)));
        m_items.erase(m_items.begin() + i);
        return item;
    }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    void copyFrom(const OwnedList& o)
    {
        m_items.reserve(o.m_items.size());
        for (const auto& item : o.m_items)
            m_items.push_back(std::make_unique<T>(*item));
    }
    std::vector<std::unique_ptr<T>> m_items;
};

}  // namespace k18599
