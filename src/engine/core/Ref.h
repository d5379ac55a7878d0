#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>

namespace engine {

namespace detail {
extern const uint32_t* slotGenerations;
[[noreturn]] void ThrowDeadReference();
}  // namespace detail

/// Names one lifetime, and knows when it is over. The default token never ends.
struct Token {
    uint32_t index = 0;
    uint32_t generation = 0;

    static constexpr Token Ended() { return {0, 1}; }
    bool IsAlive() const { return detail::slotGenerations[index] == generation; }
    bool operator==(const Token&) const = default;
};

/// Its token is alive until it is renewed or destroyed.
class Lifetime {
public:
    Lifetime();
    ~Lifetime();
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Token GetToken() const { return token; }
    /// Ends everything that was bound to it so far, and begins anew.
    void Renew();

private:
    Token token;
};

/// Anything that a `Ref` can point at and that can own deferred work.
class Object {
public:
    virtual ~Object() = default;
    Token GetToken() const { return lifetime.GetToken(); }

private:
    Lifetime lifetime;
};

class DeadReference : public std::logic_error {
public:
    using logic_error::logic_error;
};

/// A pointer that is false once its object is destroyed. Following it then throws `DeadReference`.
/// `T` may be incomplete where the `Ref` is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : Ref(&object) {}
    Ref(T* object) : pointer(object), token(object ? TokenOf(*object) : Token::Ended()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : pointer(other.Get()), token(other.GetToken()) {}

    /// Null when empty or dead.
    T* Get() const { return token.IsAlive() ? pointer : nullptr; }
    T* operator->() const {
        if (!token.IsAlive()) detail::ThrowDeadReference();
        return pointer;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return token.IsAlive(); }
    Token GetToken() const { return token; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    static Token TokenOf(const T& object) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return object.GetToken();
        } else {
            return dynamic_cast<const Object&>(object).GetToken();  // An interface of some component.
        }
    }

    T* pointer = nullptr;
    Token token = Token::Ended();
};

/// A `Ref` to one use of a scene object: also false once the object has gone back to its pool.
template <class T>
class Lease {
public:
    Lease() = default;
    Lease(std::nullptr_t) {}
    Lease(T& object) : Lease(&object) {}
    Lease(T* object) : ref(object), use(object ? object->UseToken() : Token::Ended()) {}
    Lease(const Ref<T>& object) : Lease(object.Get()) {}

    T* Get() const { return use.IsAlive() ? ref.Get() : nullptr; }
    T* operator->() const {
        if (!use.IsAlive()) detail::ThrowDeadReference();
        return ref.operator->();
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return use.IsAlive() && bool(ref); }

    bool operator==(const Lease& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    friend class Owner;
    Ref<T> ref;
    Token use = Token::Ended();
};

/// Whom a deferred callback belongs to; the callback is dropped when the owner has gone.
/// Pass `this`, a `Ref`, a `Lease`, or `{this, Lease(ball)}` for work that needs both.
class Owner {
public:
    Owner(const Object* object) : Owner(object ? object->GetToken() : Token::Ended()) {}
    Owner(const Object& object) : Owner(object.GetToken()) {}
    Owner(const Lifetime& lifetime) : Owner(lifetime.GetToken()) {}
    explicit Owner(Token token) : tokens{token} {}
    template <class T>
    Owner(const Ref<T>& ref) : Owner(ref.GetToken()) {}
    template <class T>
    Owner(const Lease<T>& lease) : tokens{lease.ref.GetToken(), lease.use} {}
    Owner(const Owner& first, const Owner& second);

    /// For work that may last as long as the application.
    static Owner None() { return Owner(Token{}); }

    bool IsAlive() const {
        for (const Token token : tokens) {
            if (!token.IsAlive()) return false;
        }
        return true;
    }
    bool operator==(const Owner&) const = default;

private:
    std::array<Token, 6> tokens{};
};

}  // namespace engine
