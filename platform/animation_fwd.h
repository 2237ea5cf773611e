#pragma once
// The name of platform/animation.h's animator, for a header that only points at one or holds
// a Ref.

namespace rc {

class Animator;

}  // namespace rc
