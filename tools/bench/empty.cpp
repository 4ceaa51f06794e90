// The baseline for timing a whole run: a C++ program that does nothing.
int main() {
    return 0;
}
