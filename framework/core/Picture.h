#pragma once
// A decoded picture: its size and its pixels as 8-bit RGBA rows.

#include "framework/core/Object.h"

#include <cstdint>
#include <vector>

namespace fw {

class Picture final : public Object {
public:
    Picture(std::int32_t width, std::int32_t height, std::vector<std::uint8_t> rgba)
        : m_width(width), m_height(height), m_rgba(std::move(rgba)) {}

    std::int32_t Width() const { return m_width; }
    std::int32_t Height() const { return m_height; }
    const std::vector<std::uint8_t>& Rgba() const { return m_rgba; }

private:
    std::int32_t m_width;
    std::int32_t m_height;
    std::vector<std::uint8_t> m_rgba;
};

}  // namespace fw
