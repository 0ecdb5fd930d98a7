/*
 * Pastes GLSL together from fixed parts, a few defines and a filter's function, links it, and
 * keeps the result in a list searched by paint, filter and mask. A combination that is not in the
 * list is linked during the lookup itself, so whoever draws with it first waits for the compiler.
 * Uniform locations are read once after linking, and the attribute slots are the same throughout,
 * so vertex arrays laid out for one program fit the next.
 */
#include "platform/render/programs.h"

#include <fmt/format.h>
#include <malloc.h>

#include "platform/core/console.h"

namespace kestrane::render {
namespace {

// Positions are in target pixels with y pointing down, which the last factor flips for OpenGL: on
// a target 200 wide and 100 high, (50, 0) becomes (-0.5, 1), on the top edge.
constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec3 texture_place;
attribute vec4 color;
attribute vec2 offset;
attribute vec3 rounding;
uniform vec2 target_size;
uniform vec3 mask_rows[2];
varying vec3 v_texture_place;
varying vec4 v_color;
varying vec2 v_mask_place;
varying vec2 v_offset;
varying vec3 v_rounding;
void main() {
    v_texture_place = texture_place;
    v_color = color;
    v_offset = offset;
    v_rounding = rounding;
    v_mask_place = vec2(dot(mask_rows[0], vec3(position, 1.0)), dot(mask_rows[1], vec3(position, 1.0)));
    gl_Position = vec4((position / target_size * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
})";

// Comes before the filter's source, which can therefore use these uniforms and needs a default
// float precision. High precision is optional in ES 2 fragment shaders, hence the fallback.
constexpr const char* kFragmentHead = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
uniform sampler2D mask;
uniform float mask_inverted;
uniform vec4 parameters[2];
uniform float points_per_pixel;
varying vec3 v_texture_place;
varying vec4 v_color;
varying vec2 v_mask_place;
varying vec2 v_offset;
varying vec3 v_rounding;
)";

// A filter's source has to define `shade` with this signature, because the common main calls it.
// The tint arrives already multiplied by the coverage of the rounded edge: with a rounding radius
// of 10, a pixel 9.7 from the core gets 0.3 of its colour.
constexpr const char* kNoFilter = "vec4 shade(vec4 texel, vec4 tint) { return texel * tint; }";

// Glyphs are kept at their design size. Blending neighbouring texels over just one pixel of the screen keeps
// their squares sharp, and their edges smooth, at any zoom.
constexpr const char* kFragmentMain = R"(
void main() {
#if defined(GLYPHS)
    vec2 seam = floor(v_texture_place.xy + 0.5);
    vec2 place = seam + clamp((v_texture_place.xy - seam) * max(v_texture_place.z, 1.0), -0.5, 0.5);
    vec4 texel = texture2D(picture, place / float(GLYPHS)).aaaa;
#elif defined(PICTURE)
    vec4 texel = texture2D(picture, v_texture_place.xy, PICTURE);
#else
    vec4 texel = vec4(1.0);
#endif
    vec2 beyond_core = abs(v_offset) - v_rounding.xy;
    float from_core = length(max(beyond_core, 0.0)) + min(max(beyond_core.x, beyond_core.y), 0.0);
    gl_FragColor = shade(texel, v_color * clamp(v_rounding.z - from_core, 0.0, 1.0));
#ifdef MASKED
    vec2 within = step(abs(v_mask_place - 0.5), vec2(0.5));
    gl_FragColor *= abs(mask_inverted - texture2D(mask, v_mask_place).g * within.x * within.y);
#endif
})";

void attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // A shader that fails is still attached: linking then fails too, which is how `link` finds
    // out.
    if (!compiled) {
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        console::fault(fmt::format("A shader does not compile: {}", log.data()));
    }
    glAttachShader(program, shader);
    // Only marks the shader: it lives on until the program it is attached to is deleted.
    glDeleteShader(shader);
}

/// The compiler keeps its library of built-in functions, 6.5 MB with a software driver, for as long as it may be
/// asked again: it is let go once the programs that are wanted now are linked, and the heap pages that it took go
/// back to the system rather than waiting for allocations small enough to reuse them.
void release_compiler() {
    glReleaseShaderCompiler();
    malloc_trim(0);
}

/// 0 when it fails.
GLuint link(const Program& wanted, std::string_view filter_source) {
    std::string source;
    if (wanted.paint == Paint::glyphs) source += fmt::format("#define GLYPHS {}\n", kGlyphAtlasSide);
    // Two decimals guarantee a decimal point, as GLSL ES does not turn an integer into the float
    // that the bias must be.
    if (wanted.paint == Paint::picture) source += fmt::format("#define PICTURE {:.2f}\n", kPictureLevelBias);
    if (wanted.masked) source += "#define MASKED\n";
    source.append(kFragmentHead).append(filter_source).append(kFragmentMain);

    const GLuint id = glCreateProgram();
    attach(id, GL_VERTEX_SHADER, kVertexShader);
    attach(id, GL_FRAGMENT_SHADER, source.c_str());
    // Locations bound by name take effect at the next link, so these must precede it.
    glBindAttribLocation(id, kPositionAttribute, "position");
    glBindAttribLocation(id, kTextureAttribute, "texture_place");
    glBindAttribLocation(id, kColorAttribute, "color");
    glBindAttribLocation(id, kOffsetAttribute, "offset");
    glBindAttribLocation(id, kRoundingAttribute, "rounding");
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) glDeleteProgram(id);
    return linked ? id : 0;
}

}  // namespace

Programs::Programs(const Stage& stage) : stage_(stage) {
    link_new(Paint::picture, "", false);
}

void Programs::link_common() {
    for (const Paint paint : {Paint::solid, Paint::glyphs}) {
        // Drawing may already have linked either of them through `get`.
        if (!find(paint, "", false)) link_new(paint, "", false);
    }
    release_compiler();
}

Programs::~Programs() {
    for (const Program& program : programs_) glDeleteProgram(program.id);
}

const Program& Programs::get(Paint paint, std::string_view filter, bool masked) {
    if (const Program* known = find(paint, filter, masked)) return *known;
    const Program& program = link_new(paint, filter, masked);
    release_compiler();
    return program;
}

const Program* Programs::find(Paint paint, std::string_view filter, bool masked) const {
    for (const Program& program : programs_) {
        if (program.paint == paint && program.masked == masked && program.filter == filter) return &program;
    }
    return nullptr;
}

Program& Programs::link_new(Paint paint, std::string_view filter, bool masked) {
    Program program{paint, std::string(filter), masked};
    if (const auto known = stage_.filters().find(filter); known != stage_.filters().end()) {
        program.id = link(program, known->second);
    } else if (!filter.empty()) {
        console::fault(fmt::format("No such filter: {}", filter));
    }
    // Reached with 0 by an unknown filter and by one that does not link. The entry keeps the name
    // asked for, so later lookups find it and the fault is not reported for each draw.
    if (program.id == 0) program.id = link(program, kNoFilter);

    // A uniform that the program does not use, such as `mask_inverted` without a mask, gives -1,
    // which OpenGL ignores when it is set.
    program.target_size = glGetUniformLocation(program.id, "target_size");
    program.points_per_pixel = glGetUniformLocation(program.id, "points_per_pixel");
    program.parameters = glGetUniformLocation(program.id, "parameters");
    program.mask_rows = glGetUniformLocation(program.id, "mask_rows");
    program.mask_inverted = glGetUniformLocation(program.id, "mask_inverted");
    // `glUniform1i` writes to the program in use, so this one is made current, and stays so on
    // return. The sampler's unit is kept in the program and needs setting just once.
    glUseProgram(program.id);
    glUniform1i(glGetUniformLocation(program.id, "mask"), kMaskUnit);
    return programs_.emplace_back(std::move(program));
}

}  // namespace kestrane::render
