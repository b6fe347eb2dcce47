#include "XClient.h"

#include <cstdlib>

namespace tavones::e2e {

XClient::XClient(const std::string& display) {
    int screenNumber = 0;
    connection_ = xcb_connect(display.c_str(), &screenNumber);
    if (xcb_connection_has_error(connection_) != 0) return;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
    root_ = screens.data->root;
    rootVisual_ = screens.data->root_visual;
}

XClient::~XClient() { xcb_disconnect(connection_); }

bool XClient::Connected() const { return root_ != 0; }

std::uint32_t XClient::CreateWindow(int x, int y, int width, int height) {
    const xcb_window_t window = xcb_generate_id(connection_);
    const std::uint32_t values[] = {0x808080u};
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root_, static_cast<std::int16_t>(x),
                      static_cast<std::int16_t>(y), static_cast<std::uint16_t>(width),
                      static_cast<std::uint16_t>(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, rootVisual_,
                      XCB_CW_BACK_PIXEL, values);
    xcb_map_window(connection_, window);
    Sync();
    return window;
}

void XClient::ResizeWindow(std::uint32_t window, int width, int height) {
    const std::uint32_t size[] = {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
    xcb_configure_window(connection_, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
    Sync();
}

void XClient::SetResources(const std::string& text) {
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, root_, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 8,
                        static_cast<std::uint32_t>(text.size()), text.data());
    Sync();
}

void XClient::DestroyWindow(std::uint32_t window) {
    xcb_destroy_window(connection_, window);
    Sync();
}

std::vector<std::uint32_t> XClient::Children(std::uint32_t window) {
    std::vector<std::uint32_t> result;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr);
    if (tree == nullptr) return result;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    result.assign(children, children + xcb_query_tree_children_length(tree));
    std::free(tree);
    return result;
}

std::pair<int, int> XClient::Size(std::uint32_t window) {
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
    if (geometry == nullptr) return {0, 0};
    const std::pair<int, int> size{geometry->width, geometry->height};
    std::free(geometry);
    return size;
}

bool XClient::Viewable(std::uint32_t window) {
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr);
    if (attributes == nullptr) return false;
    const bool viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    return viewable;
}

Bitmap XClient::Grab(std::uint32_t window) {
    const auto [width, height] = Size(window);
    if (width <= 0 || height <= 0) return {};
    xcb_get_image_reply_t* image =
        xcb_get_image_reply(connection_,
                            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                          static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height), ~0u),
                            nullptr);
    if (image == nullptr) return {};
    Bitmap picture(width, height);
    // Depth 24 in 32-bit units, least significant byte first: 0x00RRGGBB.
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image));
    const int length = xcb_get_image_data_length(image) / 4;
    if (length >= width * height) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) picture.Row(y)[x] = pixels[y * width + x] | 0xFF000000u;
    }
    std::free(image);
    return picture;
}

void XClient::Sync() { std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

}  // namespace tavones::e2e
