// What the level parameters need from the remote custom level rules: the rule that applies to
// a display level, and that rule's overrides. Both overrides are asked with the display level
// (level + 1); a value of 0 or less means "no override, use the built-in tables".
#pragma once

class ICustomLevel {
public:
    virtual ~ICustomLevel() = default;

    // The most specific rule whose condition holds for `displayLevel`; this rule itself when
    // none of its sub-rules matches. Never absent.
    virtual const ICustomLevel& GetCustomLevel(int displayLevel) const = 0;
    // Triples, or 0 or less to fall back.
    virtual int GetObjectCountByLevel(int displayLevel) const = 0;
    // Whole seconds, or 0 or less to fall back.
    virtual int GetTimeByLevel(int displayLevel) const = 0;

protected:
    ICustomLevel() = default;
    ICustomLevel(const ICustomLevel&) = default;
    ICustomLevel& operator=(const ICustomLevel&) = default;
};
