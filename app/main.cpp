// Placeholder entry point until the front end lands: runs the headless frame loop.
#include <cstdio>

int main() {
    std::puts("ricochet");
    return 0;
}
