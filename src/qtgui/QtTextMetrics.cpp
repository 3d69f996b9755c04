// Placeholder translation unit of the Qt painting library; the canvas lands here.
namespace kx {
void QtGuiLibraryAnchor() {}
}  // namespace kx
