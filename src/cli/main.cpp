#include <cstdio>

int main()
{
    std::puts("quillbox-cli 4.03");
    return 0;
}
