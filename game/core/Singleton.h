// Plain-object singleton, created with T's parameterless constructor on first use.
#pragma once

template <typename T>
class Singleton {
public:
    static T& instance() {
        static T singleton;
        return singleton;
    }
    static T& I() { return instance(); }

protected:
    Singleton() = default;
};
