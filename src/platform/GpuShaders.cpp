// The four shader programs of the renderer in GLSL 330, and the program
// cache: one linked program per (vertex, pixel) pair, made on first draw.
//
// Every program computes what the Direct3D programs did:
//   clip   = (x, y, z, 1) * model * view * projection   (row vectors; the
//            matrices arrive transposed, so no transpose flag on upload)
//   colour = the vertex colour (BGRA bytes, normalised), times the diffuse
//            texture in the textured programs
//   mask   = alpha times the mask texture's alpha at the mask coordinates
//            (s, t) = (dot(r0, p), dot(r1, p)), p = (u, v, 0, 1), r0 and r1
//            the first two stored rows of the mask transform.
// Two device conventions are added after the clip position: y is mirrored
// because every texture target stores its top row first, and the picture
// moves half a pixel right and down so that pixel centres sit at whole
// coordinates (the projection's half-pixel shift then lands quads on exact
// pixels). The window's own framebuffer stores its bottom row first, so
// there y_direction (-1) undoes the mirror, half-pixel shift included.

#include <cstdio>

#include "platform/GpuInternal.h"

namespace platform::gpu::detail {
namespace {

const char* const kDefaultVS = R"(#version 330 core
layout(location = 0) in vec3 in_position;
layout(location = 1) in vec4 in_colour;
layout(location = 2) in vec2 in_tex;
uniform mat4 model;
uniform mat4 view;
uniform mat4 projection;
uniform vec2 pixel_centre;
uniform float y_direction;
out vec4 v_colour;
out vec2 v_tex;
void main()
{
    vec4 clip = vec4(in_position, 1.0) * model * view * projection;
    gl_Position = vec4(clip.x + pixel_centre.x * clip.w, y_direction * (-clip.y + pixel_centre.y * clip.w), clip.z,
                       clip.w);
    v_colour = in_colour;
    v_tex = in_tex;
}
)";

const char* const kAlphamaskVS = R"(#version 330 core
layout(location = 0) in vec3 in_position;
layout(location = 1) in vec4 in_colour;
layout(location = 2) in vec2 in_tex;
layout(location = 3) in vec2 in_mask;
uniform mat4 model;
uniform mat4 view;
uniform mat4 projection;
uniform mat4 tex_mask_transform;
uniform vec2 pixel_centre;
uniform float y_direction;
out vec4 v_colour;
out vec2 v_tex;
out vec2 v_mask;
void main()
{
    vec4 clip = vec4(in_position, 1.0) * model * view * projection;
    gl_Position = vec4(clip.x + pixel_centre.x * clip.w, y_direction * (-clip.y + pixel_centre.y * clip.w), clip.z,
                       clip.w);
    v_colour = in_colour;
    v_tex = in_tex;
    vec4 p = vec4(in_mask, 0.0, 1.0);
    v_mask = vec2(dot(tex_mask_transform[0], p), dot(tex_mask_transform[1], p));
}
)";

const char* const kTexturedPS = R"(#version 330 core
in vec4 v_colour;
in vec2 v_tex;
uniform sampler2D tex_diffuse;
out vec4 out_colour;
void main()
{
    out_colour = texture(tex_diffuse, v_tex) * v_colour;
}
)";

const char* const kColourPS = R"(#version 330 core
in vec4 v_colour;
out vec4 out_colour;
void main()
{
    out_colour = v_colour;
}
)";

const char* const kAlphamaskTexturedPS = R"(#version 330 core
in vec4 v_colour;
in vec2 v_tex;
in vec2 v_mask;
uniform sampler2D tex_diffuse;
uniform sampler2D tex_mask;
out vec4 out_colour;
void main()
{
    vec4 c = texture(tex_diffuse, v_tex) * v_colour;
    out_colour = vec4(c.rgb, c.a * texture(tex_mask, v_mask).a);
}
)";

const char* const kAlphamaskColourPS = R"(#version 330 core
in vec4 v_colour;
in vec2 v_mask;
uniform sampler2D tex_mask;
out vec4 out_colour;
void main()
{
    out_colour = vec4(v_colour.rgb, v_colour.a * texture(tex_mask, v_mask).a);
}
)";

bool IsVertexStage(ShaderId id)
{
    return id == ShaderId::DefaultVS || id == ShaderId::AlphamaskVS;
}

const char* SourceOf(ShaderId id)
{
    switch (id) {
    case ShaderId::DefaultVS: return kDefaultVS;
    case ShaderId::AlphamaskVS: return kAlphamaskVS;
    case ShaderId::TexturedPS: return kTexturedPS;
    case ShaderId::ColourPS: return kColourPS;
    case ShaderId::AlphamaskTexturedPS: return kAlphamaskTexturedPS;
    case ShaderId::AlphamaskColourPS: return kAlphamaskColourPS;
    }
    return nullptr;
}

}  // namespace

GLuint CompileStage(ShaderId id)
{
    Device& dev = Dev();
    auto found = dev.shaders.find(id);
    if (found != dev.shaders.end())
        return found->second;
    const char* source = SourceOf(id);
    if (!source)
        return 0;
    GLuint shader = glCreateShader(IsVertexStage(id) ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER);
    if (!shader)
        return 0;
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::fprintf(stderr, "GPU: shader %d does not compile: %s\n", static_cast<int>(id), log);
        glDeleteShader(shader);
        return 0;
    }
    dev.shaders[id] = shader;
    return shader;
}

Program* ProgramFor(ShaderId vs, ShaderId ps)
{
    Device& dev = Dev();
    Program& program = dev.programs[{vs, ps}];
    if (program.name || program.failed)
        return program.failed ? nullptr : &program;

    GLuint v = CompileStage(vs);
    GLuint f = CompileStage(ps);
    if (!v || !f) {
        program.failed = true;
        return nullptr;
    }
    GLuint name = glCreateProgram();
    glAttachShader(name, v);
    glAttachShader(name, f);
    glLinkProgram(name);
    glDetachShader(name, v);
    glDetachShader(name, f);
    GLint ok = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(name, sizeof log, nullptr, log);
        std::fprintf(stderr, "GPU: program (%d, %d) does not link: %s\n", static_cast<int>(vs),
                     static_cast<int>(ps), log);
        glDeleteProgram(name);
        program.failed = true;
        return nullptr;
    }
    program.name = name;
    program.model = glGetUniformLocation(name, "model");
    program.view = glGetUniformLocation(name, "view");
    program.projection = glGetUniformLocation(name, "projection");
    program.maskTransform = glGetUniformLocation(name, "tex_mask_transform");
    program.pixelCentre = glGetUniformLocation(name, "pixel_centre");
    program.yDirection = glGetUniformLocation(name, "y_direction");
    glUseProgram(name);
    if (BoundState* bound = CurrentBound())
        bound->program = name;
    GLint diffuse = glGetUniformLocation(name, "tex_diffuse");
    GLint mask = glGetUniformLocation(name, "tex_mask");
    if (diffuse >= 0)
        glUniform1i(diffuse, 0);
    if (mask >= 0)
        glUniform1i(mask, 1);
    return &program;
}

void DeleteShaderObjects()
{
    Device& dev = Dev();
    for (auto& [key, program] : dev.programs)
        if (program.name) {
            ForgetName(program.name);
            glDeleteProgram(program.name);
        }
    for (auto& [id, shader] : dev.shaders)
        glDeleteShader(shader);
    dev.programs.clear();
    dev.shaders.clear();
}

}  // namespace platform::gpu::detail

namespace platform::gpu {

namespace {

template <typename Shader>
Shader* MakeShader(ShaderId id, bool vertexStage)
{
    using namespace detail;
    if (TakeInjectedCreateFailure())
        return nullptr;
    if (!Dev().alive || !SDL_GL_GetCurrentContext()) {
        SetLastError(kFail);
        return nullptr;
    }
    if (!SourceOf(id) || IsVertexStage(id) != vertexStage) {
        SetLastError(kInvalidArg);
        return nullptr;
    }
    if (!CompileStage(id)) {
        SetLastError(kFail);
        return nullptr;
    }
    auto* shader = new Shader;
    shader->id = id;
    return shader;
}

}  // namespace

VertexShader* CreateVertexShader(ShaderId id)
{
    return MakeShader<VertexShader>(id, true);
}

PixelShader* CreatePixelShader(ShaderId id)
{
    return MakeShader<PixelShader>(id, false);
}

InputLayout* CreateInputLayout(bool masked)
{
    using namespace detail;
    if (TakeInjectedCreateFailure())
        return nullptr;
    auto* layout = new InputLayout;
    layout->masked = masked;
    return layout;
}

}  // namespace platform::gpu
