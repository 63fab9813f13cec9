#pragma once
// FunctionRef<R(Args...)>: a non-owning reference to anything callable with Args and
// returning R (a function, a function pointer, a lambda, a functor). It is two pointers
// wide, allocates nothing and is cheap to copy. It does not extend the life of what it
// refers to: pass it down a call, never keep it beyond the callee's return.

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

template <typename Signature>
class FunctionRef;

template <typename R, typename... Args>
class FunctionRef<R(Args...)> {
public:
    template <typename F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> &&
                 std::is_invocable_r_v<R, F&, Args...>)
    FunctionRef(F&& callable) noexcept {  // NOLINT: implicit by design, like std::function
        using Target = std::remove_reference_t<F>;
        if constexpr (std::is_function_v<Target>) {
            target_.function = reinterpret_cast<void (*)()>(&callable);
            call_ = &call_function<Target*>;
        } else if constexpr (is_function_pointer<std::remove_cv_t<Target>>) {
            target_.function = reinterpret_cast<void (*)()>(callable);
            call_ = &call_function<std::remove_cv_t<Target>>;
        } else {
            target_.object = const_cast<void*>(static_cast<const void*>(std::addressof(callable)));
            call_ = &call_object<Target>;
        }
    }

    R operator()(Args... args) const { return call_(target_, std::forward<Args>(args)...); }

private:
    template <typename T>
    static constexpr bool is_function_pointer =
        std::is_pointer_v<T> && std::is_function_v<std::remove_pointer_t<T>>;

    union Target {
        void* object;
        void (*function)();
    };

    template <typename Pointer>
    static R call_function(Target target, Args... args) {
        return std::invoke(reinterpret_cast<Pointer>(target.function), std::forward<Args>(args)...);
    }

    template <typename Object>
    static R call_object(Target target, Args... args) {
        return std::invoke(*static_cast<Object*>(target.object), std::forward<Args>(args)...);
    }

    Target target_;
    R (*call_)(Target, Args...);
};
