/*
 * Forwards to the engine's shared generator, so callers advance one common sequence.
 */
#include "game/core/ExtensionMethods.h"

engine::Random& ExtensionMethods::rng() { return engine::Random::Shared(); }
