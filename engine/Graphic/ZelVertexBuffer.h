#pragma once
// Vertex and index buffers and vertex shaders made by the video card driver.
#include <cstdint>

namespace ZelSDK {

class IVertexBuffer {
 public:
  virtual ~IVertexBuffer() = default;
  virtual int GetVertexSize() = 0;
  virtual int GetVertexCount() = 0;
  virtual int GetVertexFormat() = 0;
  // Vertex size in bytes, vertex count, vertex format code of the driver; 0 created.
  virtual int Create(int vertexSize, int vertexCount, int vertexFormat) = 0;
  virtual void Release() = 0;
  // The whole buffer; its bytes are kept from the previous lock.
  virtual int Lock(void** data) = 0;
  virtual int Unlock() = 0;
};

class IIndexBuffer {
 public:
  virtual ~IIndexBuffer() = default;
  virtual int GetIndexSize() = 0;   // bytes per index, as given to Create
  virtual int GetIndexCount() = 0;
  virtual int Create(int indexSize, int indexCount) = 0;
  virtual void Release() = 0;
  virtual int Lock(void** data) = 0;
  virtual int Unlock() = 0;
};

class IVertexShaderBuffer {
 public:
  virtual ~IVertexShaderBuffer() = default;
  // declaration: 3 or 4 for the built-in declarations, else the address of a vertex-element list.
  virtual int Create(uintptr_t declaration, const uint32_t* tokens) = 0;
  virtual int CreateFromText(uintptr_t declaration, const char* text, int length) = 0;
  virtual void Release() = 0;
};

}  // namespace ZelSDK
