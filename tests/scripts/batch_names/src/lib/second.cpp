namespace lib {
static int Trunc(float v) {
    return static_cast<int>(v);
}
namespace {
const char* kSubject = "x";
struct Row {
    int Trunc() const { return 0; }  // a member: no clash
};
}  // namespace
}  // namespace lib
